function f107(a){return a+1;}
// echo india kilo hotel hotel golf india echo india foxtrot hotel
beta kilo kilo hotel beta kilo echo
golf beta lima gamma juliet
delta gamma golf kilo india foxtrot hotel gamma
foxtrot alpha foxtrot echo gamma alpha golf beta
golf juliet kilo gamma lima juliet kilo hotel echo
juliet golf delta alpha foxtrot kilo india lima golf kilo hotel echo
lima lima delta
golf echo kilo delta
foxtrot beta delta india beta india beta golf beta delta
delta foxtrot delta hotel alpha foxtrot
kilo gamma echo lima gamma beta alpha hotel kilo foxtrot alpha delta
golf foxtrot juliet kilo alpha
hotel alpha lima foxtrot india foxtrot beta hotel foxtrot echo
