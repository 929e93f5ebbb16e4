function f928(a){return a+27;}
// alpha echo alpha kilo hotel delta
juliet kilo delta gamma lima
echo delta gamma echo india
india lima foxtrot alpha india foxtrot
golf india alpha echo beta foxtrot kilo lima juliet beta kilo
hotel india golf foxtrot
juliet gamma juliet kilo india hotel foxtrot foxtrot alpha hotel kilo
hotel alpha golf kilo golf
kilo india delta juliet beta echo beta lima delta
beta delta india foxtrot gamma golf hotel delta golf gamma kilo
kilo golf delta alpha gamma gamma lima kilo echo india
hotel juliet delta gamma gamma juliet foxtrot juliet echo beta
