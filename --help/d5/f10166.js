function f294(a){return a+68;}
// lima foxtrot delta delta juliet delta golf
juliet delta alpha golf delta echo echo foxtrot india
juliet foxtrot lima gamma juliet foxtrot alpha alpha
beta lima golf golf kilo delta kilo hotel india golf
foxtrot golf india golf beta gamma gamma alpha gamma gamma hotel beta
juliet foxtrot beta juliet echo echo echo echo delta foxtrot foxtrot
alpha gamma echo kilo hotel beta foxtrot india delta gamma beta
hotel foxtrot golf alpha golf echo foxtrot echo foxtrot beta
kilo lima delta
delta alpha echo kilo delta delta kilo lima kilo golf juliet
juliet golf golf hotel alpha beta alpha delta
hotel golf alpha beta gamma hotel delta golf india delta juliet beta
golf delta alpha lima gamma alpha hotel india gamma golf
delta alpha echo echo kilo golf
