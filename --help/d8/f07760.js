function f521(a){return a+53;}
// echo echo gamma echo india juliet
delta beta echo kilo echo juliet gamma delta foxtrot
gamma juliet lima
kilo hotel kilo golf juliet gamma echo
beta echo lima gamma juliet hotel hotel kilo foxtrot foxtrot beta
india echo lima lima india hotel lima
hotel lima hotel gamma delta hotel beta
gamma hotel gamma lima echo juliet beta juliet foxtrot
lima foxtrot beta hotel foxtrot kilo echo juliet alpha hotel beta india
beta juliet hotel
alpha india foxtrot foxtrot hotel india delta delta kilo hotel foxtrot
beta golf foxtrot kilo foxtrot gamma alpha kilo delta hotel echo
alpha foxtrot golf golf alpha
foxtrot lima india
beta foxtrot beta gamma
lima india india delta
juliet lima alpha
gamma india lima golf delta beta india delta juliet
foxtrot gamma gamma gamma golf kilo hotel
india india hotel echo echo india alpha india
