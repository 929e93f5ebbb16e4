function f862(a){return a+39;}
// india beta golf foxtrot golf foxtrot delta foxtrot
juliet kilo gamma echo gamma alpha
foxtrot india india lima gamma beta delta
