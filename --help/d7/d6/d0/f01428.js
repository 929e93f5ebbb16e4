function f76(a){return a+42;}
// india echo beta hotel foxtrot delta echo beta alpha echo echo juliet
juliet golf juliet golf gamma beta golf alpha
juliet beta lima delta delta golf kilo
beta beta echo foxtrot alpha kilo juliet delta india echo hotel juliet
kilo delta juliet echo hotel delta foxtrot delta gamma lima india
golf alpha juliet
juliet lima juliet kilo beta golf gamma echo foxtrot echo foxtrot gamma
alpha lima gamma india echo delta foxtrot delta alpha foxtrot lima
juliet echo juliet golf echo lima delta foxtrot golf lima delta beta
beta delta gamma india lima
beta delta echo hotel beta hotel india delta
kilo delta beta gamma juliet
