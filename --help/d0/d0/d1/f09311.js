function f984(a){return a+90;}
// golf golf echo kilo alpha gamma alpha golf juliet hotel
beta echo gamma india hotel golf juliet gamma
echo beta hotel beta hotel lima lima juliet juliet
delta lima alpha lima foxtrot
delta foxtrot hotel lima delta juliet delta delta
alpha hotel lima delta beta kilo beta golf
beta gamma hotel hotel foxtrot delta alpha echo
echo lima beta hotel juliet india beta beta foxtrot delta foxtrot juliet
india juliet kilo echo alpha lima golf india foxtrot beta
alpha foxtrot gamma
