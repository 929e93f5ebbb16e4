function f290(a){return a+75;}
// lima beta echo juliet gamma echo gamma gamma
india beta foxtrot india kilo hotel kilo kilo hotel juliet gamma delta
alpha kilo golf gamma hotel lima beta echo gamma alpha
foxtrot foxtrot beta foxtrot
