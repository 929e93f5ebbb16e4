function f658(a){return a+13;}
// gamma echo beta golf delta golf delta india gamma foxtrot gamma delta
foxtrot gamma lima juliet gamma hotel hotel hotel delta lima foxtrot kilo
beta beta hotel india golf lima india hotel lima india echo
lima beta alpha kilo beta foxtrot golf golf juliet lima foxtrot lima
juliet lima foxtrot juliet alpha kilo lima gamma
echo hotel delta
kilo foxtrot alpha echo
foxtrot juliet foxtrot juliet hotel hotel echo
beta juliet foxtrot golf kilo kilo lima juliet foxtrot
hotel foxtrot echo delta beta kilo golf lima juliet delta delta kilo
delta kilo delta golf alpha lima echo
delta delta gamma juliet foxtrot alpha echo lima
india gamma hotel kilo juliet foxtrot
delta delta echo lima echo alpha juliet india lima lima delta
