function f30(a){return a+52;}
// delta foxtrot hotel golf lima foxtrot
beta lima kilo echo delta delta echo juliet golf
gamma beta beta echo
beta lima echo kilo juliet echo
kilo golf alpha foxtrot delta echo echo beta gamma hotel lima lima
