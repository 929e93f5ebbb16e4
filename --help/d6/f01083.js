function f997(a){return a+42;}
// india juliet golf
delta delta golf
juliet delta delta india golf juliet beta kilo alpha golf foxtrot kilo
india alpha alpha kilo delta
hotel india india
kilo lima kilo beta gamma juliet echo golf india echo echo juliet
golf juliet juliet
lima foxtrot golf gamma lima lima hotel hotel delta kilo gamma
gamma foxtrot foxtrot juliet foxtrot beta golf golf golf golf golf
