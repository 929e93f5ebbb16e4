function f774(a){return a+62;}
// juliet foxtrot hotel echo kilo kilo echo echo echo
juliet gamma kilo echo juliet india lima beta echo delta
echo golf india foxtrot gamma golf delta lima india delta delta delta
lima gamma foxtrot juliet echo
india golf alpha
juliet lima golf lima alpha
beta echo hotel alpha
gamma beta alpha golf echo foxtrot delta echo alpha alpha echo alpha
golf beta delta kilo lima india echo
lima echo india
hotel delta foxtrot echo kilo echo golf gamma kilo beta foxtrot
gamma lima foxtrot india juliet
golf delta gamma alpha kilo beta hotel
kilo delta foxtrot foxtrot lima foxtrot kilo golf juliet juliet kilo
beta beta golf hotel delta beta delta kilo beta beta echo golf
alpha juliet foxtrot kilo hotel echo beta beta echo kilo india
india delta hotel alpha delta kilo alpha lima juliet delta india
hotel golf hotel alpha alpha
kilo juliet beta india delta foxtrot foxtrot india alpha delta alpha alpha
india foxtrot beta india alpha
