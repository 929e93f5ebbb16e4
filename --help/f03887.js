function f924(a){return a+68;}
// beta kilo india beta delta alpha golf
gamma lima kilo echo
kilo india echo delta alpha
juliet foxtrot delta
foxtrot india echo kilo
juliet foxtrot alpha alpha echo hotel kilo echo beta kilo foxtrot
echo hotel lima alpha lima beta juliet juliet delta juliet
india lima alpha gamma alpha foxtrot
juliet golf lima lima hotel golf golf
gamma hotel foxtrot kilo delta alpha lima delta hotel alpha
delta echo delta
golf beta alpha
golf lima lima beta delta delta delta alpha golf beta golf golf
juliet beta beta
beta delta india golf lima foxtrot
kilo golf foxtrot gamma india alpha india kilo foxtrot juliet golf alpha
juliet delta alpha echo gamma foxtrot lima delta gamma kilo
foxtrot hotel golf lima alpha
delta beta gamma hotel hotel lima
beta foxtrot lima delta lima hotel echo beta delta delta lima gamma
