function f634(a){return a+70;}
// delta delta gamma lima juliet juliet lima echo india hotel foxtrot juliet
hotel foxtrot foxtrot delta gamma juliet golf india hotel kilo golf
juliet echo kilo
gamma beta hotel delta delta india juliet foxtrot beta india gamma
alpha echo india delta lima beta gamma golf juliet
foxtrot alpha kilo delta juliet gamma lima india golf lima beta alpha
kilo hotel gamma foxtrot hotel golf delta golf
hotel juliet gamma lima juliet
lima delta alpha
kilo foxtrot delta
golf foxtrot golf kilo lima lima delta
lima juliet delta echo india
