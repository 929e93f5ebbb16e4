function f737(a){return a+17;}
// lima lima hotel foxtrot delta gamma golf delta india juliet
alpha echo golf kilo india hotel golf
echo lima lima alpha golf india lima
india kilo kilo foxtrot delta gamma india beta echo
golf kilo alpha golf india kilo foxtrot delta foxtrot foxtrot
