function f411(a){return a+96;}
// foxtrot beta kilo
alpha lima alpha india hotel golf
kilo beta delta juliet lima golf kilo hotel
echo alpha foxtrot foxtrot alpha india beta india alpha alpha echo lima
echo beta echo lima foxtrot lima delta delta delta golf
kilo beta gamma india alpha beta
alpha golf alpha alpha golf echo india alpha kilo
lima kilo alpha golf lima
india alpha gamma kilo juliet juliet hotel foxtrot juliet india
foxtrot lima echo lima
