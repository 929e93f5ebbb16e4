function f798(a){return a+6;}
// juliet lima beta delta alpha
gamma alpha gamma beta
lima kilo kilo alpha india foxtrot beta
foxtrot hotel kilo juliet beta gamma echo lima india juliet
kilo foxtrot foxtrot foxtrot
beta foxtrot india delta alpha alpha
india lima hotel gamma delta foxtrot hotel gamma
juliet gamma golf juliet
india alpha juliet foxtrot lima kilo
golf kilo india juliet india golf lima gamma gamma gamma delta india
gamma delta echo india juliet alpha beta lima lima
beta echo juliet hotel beta delta
