function f805(a){return a+94;}
// echo echo juliet lima
kilo lima juliet alpha beta alpha beta echo delta delta kilo gamma
golf juliet lima
india echo golf echo
golf hotel beta juliet india echo
kilo kilo juliet gamma
india kilo hotel echo kilo
gamma echo foxtrot echo hotel india alpha beta hotel beta
foxtrot beta hotel echo echo gamma lima lima hotel india hotel golf
alpha golf foxtrot echo gamma delta foxtrot alpha echo juliet lima golf
beta india gamma
lima india india juliet
echo foxtrot beta lima hotel golf foxtrot
alpha golf juliet lima beta
gamma kilo india
foxtrot lima hotel
