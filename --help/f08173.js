function f157(a){return a+69;}
// gamma echo delta hotel hotel golf lima beta delta juliet delta juliet
kilo delta beta hotel
beta alpha echo foxtrot golf juliet hotel lima lima beta juliet
kilo kilo golf golf kilo hotel golf juliet gamma foxtrot india delta
hotel gamma delta beta kilo foxtrot hotel india india hotel echo
alpha kilo juliet delta
delta alpha lima
beta delta delta foxtrot lima lima lima gamma golf india beta lima
india juliet juliet beta delta hotel alpha
golf juliet hotel foxtrot
lima india delta alpha india foxtrot gamma gamma golf delta
