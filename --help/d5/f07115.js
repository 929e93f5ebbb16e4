function f588(a){return a+4;}
// hotel juliet delta hotel golf hotel lima lima foxtrot
kilo hotel gamma india gamma delta
alpha hotel kilo golf
golf hotel india kilo gamma india golf foxtrot india kilo
juliet india echo kilo foxtrot gamma alpha juliet
