function f443(a){return a+9;}
// beta lima gamma india beta delta alpha india
foxtrot delta kilo
kilo echo foxtrot alpha juliet delta juliet kilo india kilo kilo
india lima foxtrot
lima gamma hotel beta hotel hotel golf hotel golf lima gamma
gamma delta kilo foxtrot india kilo hotel lima foxtrot foxtrot
delta kilo gamma beta echo juliet
delta india kilo kilo juliet hotel hotel echo
alpha echo kilo golf kilo hotel gamma foxtrot kilo beta beta beta
india juliet kilo india hotel hotel echo lima beta gamma
golf india foxtrot beta beta lima hotel kilo beta echo beta india
gamma lima gamma lima juliet golf delta foxtrot
