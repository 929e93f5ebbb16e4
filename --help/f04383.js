function f523(a){return a+61;}
// hotel delta alpha echo hotel lima india foxtrot
juliet kilo hotel gamma echo
delta juliet hotel echo kilo juliet
lima alpha hotel echo echo alpha beta golf beta
echo hotel alpha
kilo alpha foxtrot juliet alpha delta gamma hotel
golf foxtrot gamma gamma gamma hotel beta hotel gamma
foxtrot kilo juliet lima gamma alpha foxtrot foxtrot kilo echo delta echo
echo echo india india juliet gamma juliet
delta gamma kilo india kilo lima golf
beta foxtrot golf india
hotel delta gamma lima
delta gamma gamma india
delta beta beta beta hotel golf kilo lima kilo golf kilo
