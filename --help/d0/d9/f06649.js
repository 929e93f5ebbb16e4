function f73(a){return a+12;}
// foxtrot alpha alpha golf beta hotel alpha beta
alpha beta hotel gamma gamma golf
hotel kilo delta kilo kilo kilo juliet hotel beta
gamma beta alpha foxtrot india golf
lima alpha foxtrot india gamma golf delta lima foxtrot india hotel
delta kilo echo kilo hotel gamma gamma delta
delta lima lima foxtrot foxtrot delta gamma beta golf
hotel golf lima juliet alpha
hotel lima foxtrot golf hotel hotel kilo juliet lima lima foxtrot foxtrot
gamma alpha delta india golf
kilo gamma golf foxtrot gamma juliet delta hotel
alpha echo foxtrot beta gamma lima juliet golf golf
kilo india gamma kilo india juliet lima echo hotel
lima delta foxtrot juliet gamma gamma golf juliet echo gamma
india juliet juliet delta beta beta beta lima gamma gamma golf
