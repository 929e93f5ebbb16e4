function f12(a){return a+24;}
// delta foxtrot golf golf delta kilo hotel hotel
foxtrot echo foxtrot juliet echo india lima alpha lima
india hotel foxtrot echo
golf golf foxtrot beta delta kilo hotel gamma alpha
lima foxtrot golf delta golf hotel golf echo foxtrot beta beta
juliet echo hotel hotel lima juliet lima
alpha kilo delta lima gamma lima
juliet hotel kilo lima alpha india lima delta foxtrot juliet
delta echo alpha lima beta india golf
echo juliet delta juliet gamma gamma india india juliet foxtrot
foxtrot lima alpha gamma gamma kilo gamma beta alpha foxtrot
juliet delta echo echo india foxtrot foxtrot kilo hotel juliet
