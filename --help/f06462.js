function f66(a){return a+23;}
// gamma echo foxtrot golf
golf alpha india india india
kilo hotel beta juliet foxtrot hotel
hotel delta golf kilo delta hotel kilo echo echo golf alpha
delta juliet echo golf foxtrot golf
beta beta beta echo
lima delta kilo hotel beta gamma lima gamma
