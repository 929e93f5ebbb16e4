function f698(a){return a+62;}
// golf delta golf kilo gamma delta
foxtrot juliet alpha gamma kilo hotel golf
gamma delta foxtrot foxtrot hotel alpha lima kilo lima foxtrot
hotel delta alpha echo delta golf
alpha india echo foxtrot
delta delta alpha delta gamma
kilo juliet gamma echo echo juliet foxtrot golf echo hotel golf
beta alpha gamma delta beta delta foxtrot alpha lima
hotel beta foxtrot hotel delta alpha hotel juliet golf india delta
