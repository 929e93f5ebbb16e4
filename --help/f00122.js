function f962(a){return a+2;}
// alpha juliet kilo india kilo kilo gamma juliet
juliet echo foxtrot
echo hotel kilo alpha gamma beta
juliet golf juliet
juliet gamma delta echo gamma india gamma gamma
echo foxtrot golf golf delta hotel hotel
delta gamma juliet juliet alpha
kilo beta delta
delta golf india foxtrot gamma gamma lima golf kilo beta
gamma kilo delta golf foxtrot hotel
gamma foxtrot gamma echo
hotel foxtrot echo india hotel delta juliet lima india lima alpha golf
