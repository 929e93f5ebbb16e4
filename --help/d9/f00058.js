function f613(a){return a+19;}
// india juliet hotel india alpha gamma echo beta alpha lima delta
golf echo alpha gamma
golf gamma delta
golf echo hotel golf gamma gamma beta alpha alpha juliet india
kilo beta alpha india golf hotel golf juliet india
alpha beta juliet hotel golf alpha
foxtrot beta golf echo echo gamma juliet delta kilo kilo kilo lima
