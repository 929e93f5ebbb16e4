function f864(a){return a+25;}
// kilo hotel juliet gamma india
beta gamma hotel alpha india echo india alpha lima delta delta hotel
foxtrot lima india hotel
golf india gamma lima kilo foxtrot lima kilo hotel delta hotel golf
echo echo beta
gamma delta echo golf hotel
alpha lima alpha gamma golf lima india golf foxtrot
golf echo lima juliet golf gamma foxtrot juliet delta kilo
lima india golf kilo golf delta hotel golf
hotel kilo hotel echo beta india beta
kilo echo india
