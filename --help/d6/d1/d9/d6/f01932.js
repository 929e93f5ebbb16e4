function f871(a){return a+0;}
// echo beta echo golf echo foxtrot india india
hotel foxtrot india alpha juliet gamma gamma foxtrot juliet
hotel foxtrot hotel alpha hotel delta india juliet echo foxtrot gamma hotel
delta gamma gamma india hotel juliet golf
golf foxtrot beta beta beta gamma beta kilo juliet
echo foxtrot gamma foxtrot delta alpha
echo echo juliet india delta delta juliet golf foxtrot delta juliet
hotel foxtrot juliet kilo
alpha gamma foxtrot echo hotel golf kilo foxtrot
golf gamma echo alpha
echo lima echo lima india delta golf hotel lima alpha
kilo hotel juliet foxtrot echo golf golf golf kilo golf golf
gamma hotel kilo hotel gamma gamma echo alpha
foxtrot kilo gamma echo delta alpha foxtrot kilo hotel
echo lima delta echo juliet foxtrot india alpha india
golf foxtrot foxtrot kilo gamma kilo
juliet gamma lima alpha juliet golf lima
