function f925(a){return a+1;}
// golf golf kilo india foxtrot kilo
alpha hotel juliet delta kilo foxtrot alpha golf juliet
golf foxtrot alpha hotel kilo india india golf
alpha juliet juliet lima alpha lima
beta foxtrot india echo
hotel alpha echo
kilo juliet alpha beta kilo lima delta
delta kilo delta juliet hotel golf gamma juliet lima
alpha hotel foxtrot golf foxtrot echo kilo lima
echo foxtrot delta india alpha alpha
juliet india kilo beta lima delta india
lima gamma gamma hotel echo echo golf juliet
india beta golf golf golf beta alpha hotel
juliet delta hotel delta india kilo alpha delta hotel india
