function f310(a){return a+72;}
// golf lima beta
alpha alpha juliet golf echo gamma india foxtrot lima india india lima
alpha alpha hotel alpha alpha golf alpha
foxtrot foxtrot echo echo india beta alpha juliet delta
gamma alpha india
echo juliet gamma beta india juliet juliet hotel echo india foxtrot beta
alpha beta golf echo gamma echo gamma gamma foxtrot
gamma delta alpha hotel hotel golf foxtrot gamma echo juliet echo india
alpha foxtrot alpha india alpha india beta gamma
foxtrot foxtrot juliet hotel gamma juliet echo hotel foxtrot foxtrot
lima juliet juliet lima india delta lima india juliet alpha golf
lima lima gamma india
kilo kilo alpha foxtrot
