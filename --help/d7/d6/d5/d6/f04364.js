function f63(a){return a+18;}
// beta foxtrot kilo echo echo golf golf foxtrot foxtrot foxtrot
foxtrot foxtrot gamma echo foxtrot beta gamma alpha gamma india juliet echo
hotel alpha alpha gamma
juliet juliet hotel juliet
foxtrot gamma hotel foxtrot juliet echo alpha foxtrot juliet lima
echo foxtrot golf foxtrot
gamma golf lima india juliet beta alpha echo lima kilo delta
alpha juliet beta hotel alpha golf delta hotel
foxtrot india echo
golf beta gamma gamma
kilo gamma alpha gamma lima kilo
delta delta hotel beta beta hotel foxtrot india kilo
kilo foxtrot kilo juliet echo foxtrot hotel gamma kilo beta delta india
kilo delta foxtrot
kilo kilo beta hotel lima
alpha echo foxtrot
