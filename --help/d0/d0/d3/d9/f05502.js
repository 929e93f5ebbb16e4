function f41(a){return a+85;}
// india hotel golf golf juliet kilo beta kilo hotel india
alpha lima golf alpha golf
hotel hotel kilo alpha golf gamma lima
golf alpha echo foxtrot lima echo echo
echo alpha delta india delta india
foxtrot alpha india kilo juliet juliet india india lima lima gamma delta
lima juliet lima alpha beta echo delta india kilo
gamma india lima foxtrot lima lima kilo echo
golf juliet foxtrot foxtrot lima
kilo gamma beta gamma kilo lima india juliet delta lima beta echo
delta juliet kilo
alpha foxtrot hotel alpha foxtrot india delta
delta hotel hotel golf kilo alpha foxtrot
lima golf kilo alpha lima echo beta beta juliet india alpha
