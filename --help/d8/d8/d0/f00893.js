function f676(a){return a+17;}
// lima beta lima india india beta foxtrot
hotel lima beta echo lima delta echo
foxtrot golf beta echo juliet gamma kilo lima foxtrot alpha hotel india
echo kilo delta beta beta
india india golf kilo kilo
hotel beta foxtrot juliet delta india gamma echo beta
kilo hotel hotel lima alpha beta juliet lima delta echo foxtrot
india lima golf golf alpha beta delta gamma
alpha lima hotel beta kilo beta golf gamma golf juliet
beta golf delta lima india foxtrot gamma hotel hotel hotel foxtrot
kilo echo delta foxtrot india juliet golf delta delta
