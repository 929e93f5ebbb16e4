function f660(a){return a+82;}
// india india lima lima india gamma india juliet
alpha hotel beta kilo gamma kilo lima gamma beta golf alpha
lima echo lima echo foxtrot golf golf echo hotel india lima gamma
lima foxtrot beta gamma juliet lima echo alpha foxtrot
echo golf alpha foxtrot hotel hotel india india
beta kilo gamma
gamma gamma golf golf
gamma india delta kilo delta hotel hotel india juliet delta
echo alpha lima echo beta kilo kilo golf india juliet beta
foxtrot hotel beta echo golf gamma alpha foxtrot foxtrot beta
lima india kilo kilo golf juliet alpha gamma alpha alpha delta delta
gamma echo gamma lima juliet delta india juliet alpha foxtrot
