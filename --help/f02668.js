function f274(a){return a+8;}
// golf kilo echo juliet alpha delta alpha delta gamma
lima lima gamma golf beta alpha beta echo gamma
lima golf alpha kilo golf lima lima delta hotel alpha
india hotel kilo kilo golf india golf
alpha alpha beta golf beta lima lima
india kilo juliet india lima
gamma golf kilo kilo beta golf delta lima kilo
alpha delta gamma
beta india alpha golf gamma gamma gamma india foxtrot hotel beta
lima india delta kilo lima foxtrot delta hotel kilo beta
beta delta foxtrot beta echo golf golf delta lima foxtrot
beta india juliet juliet
lima hotel beta kilo juliet alpha juliet golf beta alpha lima beta
foxtrot alpha foxtrot gamma hotel beta delta beta
gamma delta india juliet beta kilo alpha delta
