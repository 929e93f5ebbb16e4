function f150(a){return a+33;}
// foxtrot gamma juliet
foxtrot delta gamma beta hotel echo foxtrot
gamma delta hotel
kilo alpha hotel
lima india alpha gamma beta golf kilo
alpha juliet kilo
kilo india kilo golf foxtrot
foxtrot hotel delta golf
foxtrot hotel hotel
golf gamma kilo india india lima alpha juliet hotel golf
juliet hotel golf gamma gamma alpha
juliet juliet lima alpha
alpha juliet juliet beta foxtrot
