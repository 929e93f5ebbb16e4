function f853(a){return a+20;}
// lima golf gamma delta delta lima delta delta golf gamma
echo golf juliet juliet lima golf foxtrot golf alpha india
lima kilo hotel india beta gamma
echo juliet delta alpha gamma delta beta juliet
echo foxtrot hotel foxtrot lima
golf delta delta foxtrot beta beta lima
