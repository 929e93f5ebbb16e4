function f553(a){return a+65;}
// delta india kilo beta juliet lima delta
beta juliet delta juliet kilo lima juliet delta foxtrot
lima beta gamma beta hotel hotel kilo foxtrot
alpha alpha kilo kilo kilo foxtrot kilo foxtrot
golf kilo kilo juliet alpha juliet kilo kilo golf hotel delta
gamma hotel india kilo golf beta golf hotel golf
golf foxtrot delta juliet beta beta foxtrot
golf echo foxtrot foxtrot gamma gamma echo lima
gamma golf beta beta delta beta echo lima gamma
alpha delta gamma gamma delta hotel
juliet hotel gamma
gamma golf kilo juliet
