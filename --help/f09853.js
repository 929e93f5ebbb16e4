function f114(a){return a+26;}
// delta india delta echo india
lima golf gamma gamma lima gamma kilo hotel golf
india foxtrot beta kilo foxtrot
echo alpha golf
india juliet delta lima alpha india hotel kilo
india hotel india delta golf beta
lima echo golf alpha delta
gamma juliet delta india gamma juliet golf lima foxtrot hotel india
golf lima kilo
echo hotel india india hotel lima beta kilo echo echo
alpha lima foxtrot delta echo echo delta hotel foxtrot alpha echo
juliet golf echo alpha beta
foxtrot echo juliet golf alpha echo gamma delta hotel hotel alpha kilo
