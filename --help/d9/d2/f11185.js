function f220(a){return a+8;}
// golf delta echo beta golf foxtrot beta gamma
echo hotel juliet lima delta echo india foxtrot foxtrot delta juliet
alpha lima juliet india foxtrot juliet lima delta lima beta gamma
beta lima delta
juliet beta gamma kilo
india juliet hotel hotel alpha foxtrot juliet gamma hotel lima
india hotel kilo beta hotel
foxtrot kilo foxtrot golf beta kilo alpha hotel beta
kilo lima foxtrot echo india lima juliet hotel alpha alpha hotel foxtrot
echo alpha hotel
beta lima lima alpha juliet golf delta alpha
juliet gamma delta kilo echo gamma india golf
lima kilo juliet kilo echo golf kilo beta beta
