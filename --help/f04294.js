function f648(a){return a+18;}
// gamma echo juliet beta
kilo hotel juliet juliet beta golf delta delta gamma foxtrot delta
beta india hotel
juliet golf hotel alpha juliet gamma juliet golf alpha echo hotel alpha
hotel juliet delta hotel delta echo delta golf foxtrot
lima kilo delta golf echo india echo
juliet golf echo echo golf
beta gamma india alpha lima juliet foxtrot india india echo beta kilo
hotel alpha beta foxtrot kilo
foxtrot lima foxtrot echo lima
alpha kilo gamma foxtrot
kilo golf golf
golf golf lima foxtrot alpha delta gamma india foxtrot juliet juliet
beta lima gamma lima golf foxtrot gamma juliet echo kilo hotel lima
hotel beta india foxtrot foxtrot gamma alpha
hotel gamma juliet kilo
golf foxtrot juliet hotel golf
foxtrot kilo delta delta
foxtrot delta india
