function f275(a){return a+75;}
// lima echo india kilo beta hotel kilo echo hotel echo
foxtrot kilo gamma beta gamma india lima echo kilo juliet golf
gamma india gamma beta kilo
india golf india beta
gamma echo kilo echo echo alpha golf alpha hotel
juliet delta delta foxtrot lima juliet
hotel gamma hotel kilo hotel foxtrot
golf kilo juliet golf hotel india hotel india juliet alpha
juliet delta beta delta india foxtrot
lima hotel echo alpha alpha lima india alpha hotel foxtrot gamma
foxtrot golf foxtrot echo kilo foxtrot
lima lima golf alpha golf hotel alpha kilo juliet india
echo alpha golf foxtrot lima juliet hotel india delta foxtrot lima lima
delta kilo beta foxtrot kilo kilo gamma golf
delta beta india alpha gamma delta echo gamma kilo echo juliet hotel
juliet delta beta beta kilo juliet kilo lima golf beta
