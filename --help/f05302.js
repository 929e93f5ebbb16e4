function f686(a){return a+4;}
// echo kilo foxtrot alpha kilo delta golf golf hotel foxtrot lima
gamma golf lima delta hotel alpha
juliet delta delta golf echo india lima delta
alpha india echo foxtrot echo alpha foxtrot
foxtrot juliet kilo juliet delta gamma hotel kilo delta hotel kilo
gamma foxtrot kilo india beta delta lima hotel
golf delta echo
kilo delta gamma lima kilo lima alpha beta alpha kilo alpha gamma
golf gamma lima alpha foxtrot beta gamma gamma echo delta delta juliet
lima alpha golf
kilo lima foxtrot hotel alpha foxtrot india delta gamma golf lima echo
beta golf hotel india hotel foxtrot hotel alpha echo hotel foxtrot
alpha india alpha hotel foxtrot hotel kilo
alpha alpha echo echo gamma lima hotel gamma
beta gamma hotel lima delta kilo lima hotel
golf golf beta delta golf india beta kilo kilo
