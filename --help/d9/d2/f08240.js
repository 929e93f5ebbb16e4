function f285(a){return a+38;}
// kilo hotel alpha kilo
beta foxtrot beta india juliet foxtrot juliet delta alpha
gamma juliet echo lima golf beta alpha juliet
beta delta echo lima
kilo lima kilo foxtrot gamma hotel kilo alpha alpha delta juliet echo
hotel india kilo hotel beta alpha india
juliet golf alpha juliet foxtrot
foxtrot alpha hotel golf india alpha hotel delta
beta india golf alpha india foxtrot kilo hotel alpha hotel
gamma golf foxtrot echo delta juliet
juliet lima kilo golf
foxtrot golf alpha india echo delta
echo foxtrot golf foxtrot echo kilo golf delta gamma gamma
