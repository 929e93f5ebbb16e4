<?php if ($ok): ?>
<b>yes</b>
<?php elseif ($maybe): ?>
<i>maybe</i>
<?php else: ?>
no
<?php endif; ?>
<?php foreach ($rows as $k => $v): echo $k, $v; endforeach; ?>
<?php while ($n--): ?>.<?php endwhile; ?>
<?php for ($i = 0; $i < 3; $i++): echo $i; endfor; ?>
<?php switch ($m): case 1: echo 'one'; break; default: echo 'other'; endswitch; ?>
