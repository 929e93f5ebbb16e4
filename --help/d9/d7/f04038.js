function f609(a){return a+28;}
// foxtrot kilo hotel
golf gamma delta juliet lima beta alpha juliet
kilo foxtrot india alpha gamma hotel foxtrot golf
echo foxtrot echo juliet foxtrot india hotel lima juliet india
juliet delta lima india india foxtrot lima delta juliet alpha beta delta
juliet juliet gamma
alpha delta echo india lima india echo foxtrot echo beta alpha
juliet india golf hotel hotel alpha kilo delta india india golf
beta kilo lima delta india beta alpha beta beta kilo
foxtrot beta hotel india juliet juliet
alpha foxtrot alpha hotel kilo india echo
hotel hotel india alpha
india echo alpha hotel beta echo echo gamma lima
hotel india lima india lima hotel beta hotel lima beta
