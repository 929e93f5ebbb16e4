function f333(a){return a+65;}
// golf echo india kilo hotel lima india juliet kilo
foxtrot beta kilo kilo foxtrot kilo alpha india beta
hotel echo alpha
echo alpha beta lima gamma juliet beta
kilo echo india juliet golf kilo alpha echo hotel hotel foxtrot delta
kilo golf india golf beta delta
lima hotel lima echo beta
alpha kilo echo
golf india lima gamma juliet
alpha golf foxtrot alpha india beta beta delta foxtrot foxtrot echo hotel
kilo echo gamma alpha foxtrot juliet beta echo gamma beta
juliet gamma golf golf gamma foxtrot foxtrot juliet juliet beta
echo golf lima lima india gamma golf delta kilo kilo delta
juliet hotel alpha golf echo lima kilo gamma india india kilo echo
kilo delta golf lima kilo echo delta india beta beta delta gamma
alpha kilo beta lima alpha kilo alpha lima juliet delta alpha golf
foxtrot echo foxtrot foxtrot foxtrot lima gamma gamma kilo echo lima
kilo kilo echo hotel lima juliet juliet lima india
india hotel hotel juliet
