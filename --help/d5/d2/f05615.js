function f628(a){return a+90;}
// alpha lima india alpha echo gamma delta delta echo alpha kilo india
kilo golf foxtrot gamma
gamma echo kilo gamma
kilo kilo india golf india foxtrot juliet kilo beta alpha
lima india lima
golf gamma beta
echo hotel hotel beta lima alpha
lima kilo hotel
hotel india echo
alpha juliet kilo
golf kilo alpha delta gamma
india golf golf kilo delta delta lima alpha golf beta
delta foxtrot delta delta alpha alpha lima
gamma echo alpha
delta juliet lima gamma delta kilo delta kilo alpha beta
golf delta juliet gamma beta hotel
echo echo foxtrot golf delta gamma delta juliet hotel delta lima juliet
kilo kilo hotel lima india
