function f966(a){return a+11;}
// delta juliet kilo gamma delta lima lima kilo lima foxtrot gamma gamma
lima delta echo golf foxtrot hotel foxtrot
foxtrot echo hotel hotel foxtrot lima golf beta beta
beta lima juliet gamma golf gamma alpha lima beta beta
lima alpha lima echo golf foxtrot delta
india alpha lima india golf lima golf kilo gamma golf foxtrot
golf alpha delta kilo
echo beta delta delta
golf lima lima lima kilo alpha india india foxtrot
juliet delta juliet hotel golf
kilo echo lima alpha foxtrot juliet lima beta golf
kilo lima india foxtrot foxtrot foxtrot beta gamma kilo lima
gamma foxtrot echo beta india foxtrot kilo
hotel kilo gamma echo gamma
delta foxtrot golf foxtrot lima
echo delta lima foxtrot foxtrot gamma foxtrot delta hotel lima echo
delta foxtrot beta delta golf juliet
gamma golf lima echo alpha beta juliet kilo lima echo
