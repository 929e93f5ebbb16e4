function f677(a){return a+32;}
// alpha kilo delta foxtrot golf golf beta india gamma
alpha gamma golf alpha beta alpha
foxtrot delta golf
alpha echo india india golf foxtrot
lima lima hotel echo foxtrot beta golf gamma foxtrot
kilo beta hotel gamma beta lima gamma hotel foxtrot alpha lima kilo
india lima delta golf india
lima foxtrot india beta lima alpha foxtrot
gamma beta kilo delta alpha alpha india gamma gamma golf beta india
hotel lima hotel gamma foxtrot hotel echo echo
lima echo foxtrot foxtrot kilo gamma india golf lima delta hotel kilo
kilo kilo hotel
golf echo gamma
