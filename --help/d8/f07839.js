function f524(a){return a+52;}
// juliet lima foxtrot
golf juliet gamma alpha beta gamma gamma
delta india foxtrot delta
alpha alpha kilo india golf kilo hotel gamma juliet
beta kilo alpha golf alpha
golf alpha echo foxtrot lima foxtrot
delta lima hotel lima lima lima alpha alpha
delta india foxtrot juliet echo golf foxtrot lima beta gamma alpha echo
alpha beta kilo lima foxtrot india gamma alpha juliet lima foxtrot
india golf alpha
