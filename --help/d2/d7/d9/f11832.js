function f448(a){return a+95;}
// golf delta alpha golf hotel beta alpha hotel kilo echo
golf india foxtrot alpha
delta alpha foxtrot hotel golf alpha delta hotel kilo
hotel golf lima lima juliet gamma
delta hotel echo
golf golf delta gamma kilo hotel alpha foxtrot
lima beta india india golf india
gamma foxtrot foxtrot golf india foxtrot echo echo beta kilo india
echo hotel delta kilo delta india alpha gamma golf kilo beta
lima delta gamma kilo gamma alpha
hotel kilo alpha kilo juliet golf beta juliet beta
juliet india kilo gamma india hotel
alpha alpha foxtrot hotel beta kilo echo golf hotel alpha kilo
golf lima juliet india kilo delta golf gamma foxtrot foxtrot delta
kilo lima gamma lima
alpha delta beta beta delta beta echo foxtrot india
juliet alpha hotel beta beta foxtrot echo kilo foxtrot
gamma lima kilo golf golf juliet kilo beta juliet alpha
gamma lima alpha juliet echo beta hotel juliet hotel
