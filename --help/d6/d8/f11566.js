function f652(a){return a+70;}
// gamma gamma echo echo alpha
echo lima beta alpha beta
echo beta delta foxtrot
alpha delta gamma kilo
delta india echo juliet delta beta
gamma beta kilo hotel delta juliet
foxtrot alpha kilo
golf alpha beta lima
kilo juliet juliet hotel echo
delta echo juliet kilo gamma kilo delta
foxtrot lima india hotel alpha
beta delta hotel lima kilo delta
foxtrot lima gamma gamma kilo golf golf beta gamma foxtrot delta juliet
alpha juliet foxtrot juliet lima juliet hotel
