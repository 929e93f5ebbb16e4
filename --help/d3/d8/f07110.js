function f952(a){return a+42;}
// golf foxtrot delta juliet
foxtrot gamma gamma foxtrot india india lima golf lima
golf foxtrot golf foxtrot foxtrot alpha juliet delta kilo golf
india lima alpha gamma foxtrot juliet echo golf
juliet kilo hotel alpha hotel hotel foxtrot gamma
hotel gamma beta lima india hotel beta juliet
india echo beta beta delta india beta echo delta
gamma kilo echo kilo delta juliet kilo delta foxtrot lima
lima juliet echo foxtrot beta hotel
delta lima beta foxtrot foxtrot lima gamma
kilo alpha lima kilo gamma
delta delta echo gamma echo beta juliet
alpha beta echo foxtrot gamma alpha juliet india hotel
beta beta echo delta hotel golf alpha lima lima alpha kilo
hotel india juliet hotel golf india lima
delta foxtrot beta
juliet hotel golf foxtrot juliet juliet delta
